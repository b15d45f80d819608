// Camera-facing quads: every corner carries its particle's centre, and spreads across the view by its corner
// (normal.xy) times the particle's size (normal.z).
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 engine_ObjectToWorld;
uniform mat4 engine_WorldToClip;
uniform vec3 engine_CameraRight;
uniform vec3 engine_CameraUp;

out vec2 texcoord;
out vec4 tint;

void main() {
  vec3 centre = engine_Bend((engine_ObjectToWorld * vec4(position, 1.0)).xyz);
  vec3 world = centre + (engine_CameraRight * normal.x + engine_CameraUp * normal.y) * normal.z;
  texcoord = uv;
  tint = color;
  gl_Position = engine_WorldToClip * vec4(world, 1.0);
}
