// An unlit image on a quad, tinted by its colour.
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;

uniform mat4 engine_ObjectToWorld;
uniform mat4 engine_WorldToClip;

out vec3 worldPosition;
out vec2 texcoord;

void main() {
  vec4 world = engine_ObjectToWorld * vec4(position, 1.0);
  world.xyz = engine_Bend(world.xyz);
  worldPosition = world.xyz;
  texcoord = uv;
  gl_Position = engine_WorldToClip * world;
}
