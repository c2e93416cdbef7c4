// Paints a sky, in screen colours: the PANORAMA that is looked at, or else one face of the cube that is mirrored.
// It runs once for each sky, so it may take its time.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
out vec2 vPlace;

void main() {
    vPlace = aPosition.xy;
    gl_Position = vec4(aPosition, 1.0);
}
#else
precision highp int;
uniform vec4 uZenith, uHorizon, uGround, uHaze, uGlow, uCloudLight, uCloudShade, uLightStrips;
uniform vec4 uSun;  // the way to it, or zero; its radius
uniform float uCloudCover, uCloudSeed, uStars, uSkyline, uLowestElevation;
uniform mat3 uFace;
in vec2 vPlace;
out vec4 oColor;

const float kPi = 3.14159265;

float Hash(vec2 cell) {
    uvec2 bits = uvec2(ivec2(cell) + 32768);
    uint mixed = bits.x * 0x9E3779B1u ^ bits.y * 0x85EBCA77u;
    mixed = (mixed ^ mixed >> 15) * 0x2C1B3C6Du;
    return float((mixed ^ mixed >> 13) & 0xFFFFu) / 65535.0;
}

float Noise(vec2 point) {
    vec2 cell = floor(point), t = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

float Billows(vec2 point, int octaves) {
    float sum = 0.0, weight = 0.5;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * (Noise(point) - 0.5);
        point = mat2(1.7, 1.3, -1.3, 1.7) * point + 7.0;
        weight *= 0.5;
    }
    return sum + 0.5;
}

// Adds light without ever passing white.
vec3 Brighten(vec3 color, vec3 light) {
    return color + (1.0 - color) * min(light, 1.0);
}

vec3 Air(vec3 direction, float fromSun) {
    float height = max(direction.y, 0.0);
    vec3 color = mix(uZenith.rgb, uHorizon.rgb, exp(-height * 4.5) * (1.0 - height));
    float alongHorizon = exp(-fromSun * fromSun * 0.9 - height * 5.0) * (1.0 - abs(uSun.y));
    float glow = length(uSun.xyz) * uGlow.a * (exp(-fromSun * 4.0) + 0.7 * alongHorizon);
    return mix(color, uGlow.rgb, min(glow, 1.0));
}

float Stars(vec3 direction) {
    vec2 point = direction.xz / (1.0 + abs(direction.y)) * 70.0, cell = floor(point);
    vec2 star = cell + 0.2 + 0.6 * vec2(Hash(cell + 301.0), Hash(cell + 707.0));
    float brightness = pow(Hash(cell), 14.0);
    return brightness * (1.0 - smoothstep(0.03, 0.12, distance(point, star))) * smoothstep(0.03, 0.25, direction.y);
}

vec3 WithSun(vec3 color, float fromSun) {
    if (uSun.w <= 0.0 || uSun.xyz == vec3(0.0)) return color;
    float disc = 1.0 - smoothstep(0.85, 1.1, fromSun / uSun.w);
    return Brighten(color, mix(uGlow.rgb, vec3(1.0), disc) * (disc + 0.8 * exp(-0.55 * fromSun / uSun.w)));
}

vec3 WithClouds(vec3 color, vec3 direction, float fromSun) {
    vec2 point = direction.xz / (max(direction.y, 0.0) + 0.22) * 1.5 + uCloudSeed * 17.3;
    float edge = mix(0.76, 0.28, uCloudCover);
    float depth = Billows(point, 6) - edge;
    // A cloud is bright where it thins out towards the sun and towards its top, and dark where it is deep.
    float thinning = Billows(point, 3) - Billows(point + 0.12 * uSun.xz - 0.14 * direction.xz, 3);
    vec3 cloud = mix(uCloudShade.rgb, uCloudLight.rgb, smoothstep(-0.6, 0.6, 0.4 + thinning * 7.0 - depth * 2.5));
    cloud = Brighten(cloud, uGlow.rgb * uGlow.a * exp(-fromSun * 3.0));
    float opacity = smoothstep(0.0, 0.11, depth) * smoothstep(0.01, 0.2, direction.y) * min(uCloudCover * 20.0, 0.95);
    return mix(color, cloud, opacity);
}

float Band(float offset, float halfWidth) {
    return 1.0 - smoothstep(halfWidth * 0.7, halfWidth * 1.3, abs(offset));
}

float LightStrips(vec3 direction, float bearing) {
    vec2 ceiling = direction.xz / max(direction.y, 0.01);
    float rows = Band(fract(ceiling.x / 0.9) - 0.5, 0.11) * Band(ceiling.x, 1.9) * (1.0 - smoothstep(1.9, 2.0, abs(ceiling.y)));
    return rows + Band(direction.y - 0.2, 0.022) * Band(fract(bearing * 3.0 / kPi) - 0.5, 0.36);
}

void main() {
#ifdef PANORAMA
    float bearing = (vPlace.x + 1.0) * kPi, elevation = mix(uLowestElevation, kPi / 2.0, vPlace.y * 0.5 + 0.5);
    vec3 direction = vec3(sin(bearing) * cos(elevation), sin(elevation), cos(bearing) * cos(elevation));
#else
    vec3 direction = normalize(uFace * vec3(vPlace.x, -vPlace.y, 1.0));
    float bearing = atan(direction.x, direction.z + 1e-6);
#endif
    float fromSun = distance(direction, uSun.xyz);
    vec3 color = Brighten(Air(direction, fromSun), vec3(uStars * Stars(direction)));
    color = WithClouds(WithSun(color, fromSun), direction, fromSun);
    color = mix(color, uHaze.rgb, uHaze.a * exp(-max(direction.y, 0.0) * 16.0));
    color = mix(color, uLightStrips.rgb, uLightStrips.a * LightStrips(direction, bearing));

#ifdef PANORAMA
    color = mix(color, uGround.rgb, (1.0 - uHaze.a) * smoothstep(0.0, 0.08, -direction.y));
    color += (Hash(gl_FragCoord.xy) - 0.5) / 255.0;  // against banding
#else
    float roofs = uSkyline * (0.15 + 0.85 * Noise(normalize(direction.xz + 1e-6) * 5.0));
    vec3 land = mix(uGround.rgb, color, 0.25 * smoothstep(-0.15, 0.05, direction.y));
    color = mix(land, color, smoothstep(-0.012, 0.012, direction.y - roofs));
#endif
    oColor = vec4(color, 1.0);
}
#endif
