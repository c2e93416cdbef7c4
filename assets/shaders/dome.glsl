// Shows the panorama that sky.glsl has painted.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uToClip;
out vec2 vUv;

void main() {
    vUv = aUv;
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
#else
uniform sampler2D uTexture;
in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = texture(uTexture, vUv);
}
#endif
