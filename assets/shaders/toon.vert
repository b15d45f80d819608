// Toon shading: a lit side, a shadow side and a soft step between them, with an outline pass that pushes the
// mesh out along its smoothed normals and shows only the inside of that hull.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 4) in vec3 outlineNormal;

uniform mat4 engine_ObjectToWorld;
uniform mat4 engine_WorldToClip;
uniform mat3 engine_NormalToWorld;
uniform float _Outline;  // default 0

out vec3 worldPosition;
out vec3 worldNormal;
out vec2 texcoord;

void main() {
  vec4 world = engine_ObjectToWorld * vec4(position, 1.0);
#ifdef OUTLINE_PASS
  // World units, the same all round whatever the object's scale.
  world.xyz += normalize(engine_NormalToWorld * outlineNormal) * _Outline;
#endif
  world.xyz = engine_Bend(world.xyz);
  worldPosition = world.xyz;
  worldNormal = engine_NormalToWorld * normal;
  texcoord = uv;
  gl_Position = engine_WorldToClip * world;
}
