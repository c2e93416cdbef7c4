// Brings a camera's picture to where it is shown: scaled, with SMOOTH edges, and with a colour GRADE.

uniform float uUp;  // -1 turns the picture upside down

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
out vec2 vUv;

void main() {
    vUv = vec2(aPosition.x, aPosition.y * uUp) * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 1.0);
}
#else
uniform sampler2D uTexture;
uniform mediump sampler3D uGrading;
uniform vec4 uSheet;  // its size in pixels, and a pixel's size
in vec2 vUv;
out vec4 oColor;

// Blurs along an edge and never across it. Where there is little contrast the two samples fall together.
vec4 Smoothed() {
    // Pixels are shaded in squares of four. Each looks once, at its outer corner, and the differences between the four
    // give the slope of the brightness round them. Alpha counts, so that a dark thing on a clear ground has an edge.
    vec2 outwards = (fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0) * vec2(1.0, uUp);
    float brightness = dot(texture(uTexture, vUv + outwards * uSheet.zw), vec4(0.3, 0.55, 0.15, 0.5));
    vec2 along = vec2(-dFdy(brightness) * uUp, dFdx(brightness));
    vec2 size = abs(along);
    float contrast = max(size.x, size.y);
    // The nearer the edge is to level or upright, the longer its steps, and the farther the samples reach.
    float reach = min(0.4 * contrast / (min(size.x, size.y) + 0.001), 1.3) * clamp(contrast * 14.0 - 0.5, 0.0, 1.0);
    vec2 offset = along / (contrast + 0.0001) * reach * uSheet.zw;
    return 0.5 * (texture(uTexture, vUv + offset) + texture(uTexture, vUv - offset));
}

void main() {
#ifdef SMOOTH
    oColor = Smoothed();
#else
    oColor = texture(uTexture, vUv);
#endif
#ifdef GRADE
    const float kSteps = 16.0;
    vec3 straight = oColor.rgb / max(oColor.a, 0.004);
    oColor.rgb = texture(uGrading, (straight * (kSteps - 1.0) + 0.5) / kSteps).rgb * oColor.a;
#endif
}
#endif
