// The interface: a premultiplied texture times a premultiplied colour, blended as the artist sees it, in sRGB.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
#else
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
    oColor = texture(uTexture, vUv) * vColor;
}
#endif
