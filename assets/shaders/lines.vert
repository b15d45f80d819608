// Debug lines in the world, each end with its colour.
layout(location = 0) in vec3 position;
layout(location = 3) in vec4 color;

uniform mat4 engine_WorldToClip;

out vec4 tint;

void main() {
  tint = color;
  gl_Position = engine_WorldToClip * vec4(position, 1.0);
}
