// Unlit, Blended and Additive: colours reach the screen as they are, but for the fog.
#include "surface.glsl"

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vColor = Place().color;
}
#else
void main() {
    vec4 color = Texel() * vColor;
#if defined(ADDITIVE)
    oColor = vec4(color.rgb * (color.a * Clarity()), 0.0);
#elif defined(BLENDED)
    oColor = vec4(Fogged(color.rgb) * color.a, color.a);
#else
    oColor = vec4(Fogged(color.rgb), 1.0);
#endif
}
#endif
