// Lit and Emissive. Most of the screen is drawn with this, so the light is worked out at the vertices.
#include "surface.glsl"

VARYING vec3 vLight;  // each of these is already multiplied by the vertex's colour
#ifdef SHADOW
VARYING vec3 vSunLight;
#endif
#ifdef EMISSIVE
VARYING vec3 vGlow;
#endif
#ifdef SPOT
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vAlbedo;
#endif

#ifdef VERTEX
uniform float uIntensity;

void main() {
    Point point = Place();
    vec3 albedo = ToLight(point.color.rgb);
    vLight = albedo * (AmbientLight(point.normal) + SunLight(point.normal));
#ifdef SHADOW
    vSunLight = vLight - albedo * AmbientLight(point.normal) * SkyShare(0.0);
#endif
#ifdef EMISSIVE
    // A little of each channel spills into the others, so that a strong lamp burns towards white.
    vGlow = (albedo + 0.02 * dot(albedo, vec3(1.0))) * (uIntensity * aColor.a);
#endif
#ifdef SPOT
    vPosition = point.position;
    vNormal = point.normal;
    vAlbedo = albedo;
#endif
}
#else
uniform float uGlowThreshold;

void main() {
    vec3 texel = Texel().rgb;
    vec3 light = vLight;
#ifdef SHADOW
    light -= vSunLight * (1.0 - Sunshine());
#endif
#ifdef SPOT
    light += vAlbedo * SpotLight(vPosition, vNormal);
#endif
#ifdef EMISSIVE
    light += vGlow * clamp((max(texel.r, max(texel.g, texel.b)) - uGlowThreshold) * 8.0, 0.0, 1.0);
#endif
    oColor = vec4(Fogged(ToScreen(ToLight(texel) * max(light, 0.0))), 1.0);
}
#endif
