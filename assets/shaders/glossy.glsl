// Glossy, CarPaint and Glass: a coloured base under a layer that mirrors the surroundings and the sun.
#include "surface.glsl"

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;
#ifdef DECALS
VARYING vec3 vInBox;   // 0..1 across the mesh's bounds
VARYING vec2 vFacing;  // x and y of the mesh's own normal
#endif

#ifdef VERTEX
uniform mat4 uToUnitBox;

void main() {
    Point point = Place();
    vPosition = point.position;
    vNormal = point.normal;
    vColor = point.color;
#ifdef DECALS
    vInBox = (uToUnitBox * vec4(aPosition, 1.0)).xyz;
    vFacing = aNormal.xy;
#endif
}
#else
uniform samplerCube uSurroundings;
uniform float uSmoothness, uMetallic, uBlur, uRipple;

#ifdef DECALS
uniform sampler2D uDecalLeft, uDecalRight, uDecalFront;
uniform vec4 uLeftPlacement, uRightPlacement, uFrontPlacement;

vec4 Stick(vec4 under, sampler2D decal, vec4 placement, vec2 point, float strength) {
    vec2 uv = point * placement.xy + placement.zw;
    vec4 texel = texture(decal, uv);
    return mix(under, vec4(texel.rgb, 1.0), uv == clamp(uv, 0.0, 1.0) ? texel.a * strength : 0.0);
}

// Alpha is how much of the paint the decals cover.
vec4 WithDecals(vec3 paint) {
    float side = smoothstep(0.45, 0.6, abs(vFacing.x));
    vec4 color = vec4(paint, 0.0);
    color = Stick(color, uDecalFront, uFrontPlacement, 1.0 - vInBox.xz, (1.0 - side) * step(-0.3, vFacing.y));
    color = Stick(color, uDecalLeft, uLeftPlacement, vec2(1.0 - vInBox.z, vInBox.y), side * step(vFacing.x, 0.0));
    return Stick(color, uDecalRight, uRightPlacement, vInBox.zy, side * step(0.0, vFacing.x));
}
#endif

// The cube holds screen colours, so what is nearly white in it was far brighter than white. Once it is blurred
// that can no longer be told.
vec3 Surroundings(vec3 direction) {
#ifdef GLOSSY
    float blur = uBlur;
#else
    // On a tight curve the whole sky fits in a few pixels, and would sparkle.
    float blur = max(uBlur, log2(length(fwidth(direction)) * 32.0 + 0.01));
#endif
    vec3 light = ToLight(textureLod(uSurroundings, direction, blur).rgb);
    float least = min(light.r, min(light.g, light.b));
    return light / (1.0 - 0.85 * least * least * max(1.0 - uBlur, 0.0));
}

// A lobe that narrows as the sharpness grows, without a power function.
float Lobe(float cosine, float sharpness) {
    float spread = 1.0 + sharpness * (1.0 - cosine);
    return 1.0 / (spread * spread);
}

void main() {
    vec4 texel = Texel();
    vec4 base = texel * vColor;
    float metallic = uMetallic;
#ifdef DECALS
    vec4 painted = WithDecals(base.rgb);
    base.rgb = painted.rgb;
    metallic *= 1.0 - painted.a;
#endif
    vec3 normal = vNormal;
#ifdef RIPPLE
    vec2 nearby = vec2(texture(uTexture, vUv + vec2(0.01, 0.0)).g, texture(uTexture, vUv + vec2(0.0, 0.01)).g);
    normal.xz += (texel.g - nearby) * (uRipple * 4.0);
#endif
    normal = normalize(normal);
    vec3 toEye = normalize(uEye.xyz - vPosition);
    float facing = min(abs(dot(normal, toEye)), 1.0);
    vec3 mirrored = reflect(-toEye, normal);
    vec3 surroundings = Surroundings(mirrored);
    float sunshine = Sunshine();

    vec3 albedo = ToLight(base.rgb);
    vec3 light = AmbientLight(normal) * SkyShare(sunshine) + SunLight(normal) * sunshine;
#ifdef SPOT
    light += SpotLight(vPosition, normal);
#endif
#ifdef CAR_PAINT
    // Deep paint darkens where it turns away from the eye.
    light *= 0.6 + 0.4 * facing;
#endif
    vec3 body = albedo * mix(light, surroundings + 0.2 * light, metallic);

    float grazing = (1.0 - facing) * (1.0 - facing);
#ifdef GLOSSY
    float fresnel = (0.05 + 0.75 * grazing * grazing) * uSmoothness * uSmoothness;
#else
    float fresnel = (0.08 + 0.45 * grazing * grazing) * uSmoothness;
#endif
    vec3 shine = surroundings * (fresnel * SkyShare(sunshine));
#ifdef HIGHLIGHT
    float towardsSun = min(dot(mirrored, uToSun.xyz), 1.0);
    vec3 sun = uSunLight.rgb * (sunshine * clamp(dot(normal, uToSun.xyz) * 8.0, 0.0, 1.0));
    float sharpness = exp2(1.0 + 8.0 * uSmoothness);
    shine += sun * (Lobe(towardsSun, sharpness) * sharpness * 0.016);
    body += albedo * sun * (Lobe(towardsSun, 5.0) * metallic * 1.5);
#endif

#ifdef GLASS
    // A reflection hides what lies behind the glass, the more the brighter it is.
    float alpha = mix(base.a, 1.0, min(fresnel + 0.3 * shine.g, 1.0));
    oColor = vec4(Fogged(ToScreen((body * base.a + shine) / max(alpha, 0.01))) * alpha, alpha);
#else
    oColor = vec4(Fogged(ToScreen(body * (1.0 - fresnel) + shine)), 1.0);
#endif
}
#endif
