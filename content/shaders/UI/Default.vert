#version 300 es
// The UI's vertices: positions in pixels from the bottom-left corner of the screen.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 _ScreenSize;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPosition / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
