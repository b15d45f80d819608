// The UI's triangles in pixels of the game's screen.
layout(location = 0) in vec2 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 engine_WorldToClip;

out vec2 texcoord;
out vec4 tint;

void main() {
  texcoord = uv;
  tint = color;
  gl_Position = engine_WorldToClip * vec4(position, 0.0, 1.0);
}
