// Smoke covers the screen many times over, so light, tone curve and fog are all settled at the vertices.
#include "surface.glsl"

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    Point point = Place();
    vec3 fromEye = point.position - uEye.xyz;
    float distance = length(fromEye) + 0.001;

    // Sunlight wraps round a puff, and shines through it towards the eye.
    float wrapped = dot(point.normal, uToSun.xyz) * 0.5 + 0.5;
    float through = max(dot(fromEye, uToSun.xyz) / distance, 0.0);
    vec3 light = AmbientLight(point.normal) * 1.4 + uSunLight.rgb * (1.5 * wrapped * wrapped + 0.5 * through * through);

    vColor.rgb = mix(uFogColor.rgb, ToScreen(ToLight(point.color.rgb) * light), Clarity(gl_Position.w));
    vColor.a = point.color.a;
}
#else
void main() {
    vec4 color = Texel() * vColor;
    oColor = vec4(color.rgb * color.a, color.a);
}
#endif
