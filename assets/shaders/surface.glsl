// What the shaders of materials share. Light is linear; colours on the screen and in textures have a gamma of 2, which
// is close to sRGB and costs one multiplication or one square root.

layout(std140) uniform View {
    mat4 uToClip;
    mat4 uToShadowMap;
    vec4 uEye;
    vec4 uToSun;
    vec4 uSunLight;
    vec4 uSkyLight;
    vec4 uGroundLight;
    vec4 uFogColor;
    vec4 uFogCurve;   // slope and start of a line; linear and square terms of an exponent
    vec4 uShadow;     // a texel in metres and in the map; the height at which shadows end
    vec4 uSpotPlace;  // w: 1 / range
    vec4 uSpotAim;    // w: cosine at the cone's edge
    vec4 uSpotLight;
};

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

#ifdef TEXTURE
VARYING vec2 vUv;
#endif
#ifdef SHADOW
VARYING vec4 vShadow;  // the place in the map, and the shadow's strength
#endif

vec3 ToLight(vec3 color) {
    return color * color;
}

// A film-like curve: a slight toe, mid-tones as they are, and a long shoulder.
vec3 ToScreen(vec3 light) {
    return sqrt(light * (light + 0.2) / (light * (light + 0.26) + 0.25));
}

vec3 AmbientLight(vec3 normal) {
    return mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5);
}

// Whatever hides the sun hides some of the sky too.
float SkyShare(float sunshine) {
    return 0.7 + 0.3 * sunshine;
}

vec3 SunLight(vec3 normal) {
    return uSunLight.rgb * max(dot(normal, uToSun.xyz), 0.0);
}

vec3 SpotLight(vec3 position, vec3 normal) {
    vec3 ray = position - uSpotPlace.xyz;
    float distance = length(ray) + 0.001;
    ray /= distance;
    float cone = clamp((dot(ray, uSpotAim.xyz) - uSpotAim.w) / (1.0 - uSpotAim.w), 0.0, 1.0);
    float fade = max(1.0 - distance * uSpotPlace.w, 0.0);
    // Headlights only graze the road, which would stay dark by the cosine alone.
    float facing = clamp(0.45 - 0.55 * dot(ray, normal), 0.0, 1.0);
    return uSpotLight.rgb * (cone * cone * fade * fade * facing);
}

// How much of a thing at that depth shows through the fog.
float Clarity(float depth) {
#ifdef FOG
    return clamp(depth * uFogCurve.x + uFogCurve.y, 0.0, 1.0) * exp2(depth * (uFogCurve.z + depth * uFogCurve.w));
#else
    return 1.0;
#endif
}

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uToWorld;
uniform mat3 uTurnNormal;
uniform vec4 uColor;
uniform vec4 uPlacement;
// Two variants may draw one triangle, and must agree on its depth.
invariant gl_Position;

struct Point {
    vec3 position;
    vec3 normal;
    vec4 color;
};

// Sets the outputs that all shaders share, and gives the vertex in the world.
Point Place() {
    vec4 position = uToWorld * vec4(aPosition, 1.0);
    vec3 normal = uTurnNormal * aNormal;
    normal *= inversesqrt(dot(normal, normal) + 1e-12);
    gl_Position = uToClip * position;
#ifdef TEXTURE
    vUv = aUv * uPlacement.xy + uPlacement.zw;
#endif
#ifdef SHADOW
    // Lifted off the surface, so that it does not shade itself.
    vShadow.xyz = (uToShadowMap * vec4(position.xyz + normal * (uShadow.x * 1.5), 1.0)).xyz;
    vShadow.w = (position.y - uShadow.z) * 2.0;
#endif
    return Point(position.xyz, normal, aColor * uColor);
}
#else
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform float uCutoff;
out vec4 oColor;

vec4 Texel() {
#ifdef TEXTURE
    vec4 texel = texture(uTexture, vUv);
#ifdef CUTOUT
    if (texel.a < uCutoff) discard;
#endif
    return texel;
#else
    return vec4(1.0);
#endif
}

// 0 in full shadow.
float Sunshine() {
#ifdef SHADOW
    vec3 a = vec3(1.2, 0.5, 0.0) * uShadow.y, b = vec3(-a.y, a.x, 0.0);
    float lit = texture(uShadowMap, vShadow.xyz + a) + texture(uShadowMap, vShadow.xyz - a) +
                texture(uShadowMap, vShadow.xyz + b) + texture(uShadowMap, vShadow.xyz - b);
    return mix(1.0, lit * 0.25, clamp(vShadow.w, 0.0, 1.0));
#else
    return 1.0;
#endif
}

float Clarity() {
    return Clarity(1.0 / gl_FragCoord.w);
}

vec3 Fogged(vec3 color) {
#ifdef FOG
    return mix(uFogColor.rgb, color, Clarity());
#else
    return color;
#endif
}
#endif
