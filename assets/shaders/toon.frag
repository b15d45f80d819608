uniform vec4 _Color;          // default 1 1 1 1
uniform vec4 _HColor;         // default 1 1 1 1
uniform vec4 _SColor;         // default 0.55 0.55 0.65 1
uniform sampler2D _MainTex;   // default white
uniform vec4 _OutlineColor;   // default 0.1 0.08 0.12 1
uniform float _RampThreshold; // default 0.5
uniform float _RampSmooth;    // default 0.08

uniform vec3 engine_CameraPosition;
uniform vec3 engine_LightDirection;
uniform vec3 engine_LightColor;
uniform vec3 engine_Ambient;
uniform vec3 engine_FogColor;
uniform vec3 engine_Fog;

in vec3 worldPosition;
in vec3 worldNormal;
in vec2 texcoord;
out vec4 fragColor;

vec3 ApplyFog(vec3 color) {
  if (engine_Fog.z < 0.5) return color;
  float distance = length(worldPosition - engine_CameraPosition);
  float clear = clamp((engine_Fog.y - distance) / max(engine_Fog.y - engine_Fog.x, 0.0001), 0.0, 1.0);
  return mix(engine_FogColor, color, clear);
}

void main() {
#ifdef OUTLINE_PASS
  fragColor = vec4(ApplyFog(_OutlineColor.rgb), _OutlineColor.a);
#else
  vec4 albedo = _Color * texture(_MainTex, texcoord);
  float facing = dot(normalize(worldNormal), engine_LightDirection) * 0.5 + 0.5;
  float lit = smoothstep(_RampThreshold - _RampSmooth * 0.5, _RampThreshold + _RampSmooth * 0.5, facing);
  // The lit side is exactly the highlight colour; the shadow side takes the ambient light as well.
  vec3 light = mix(_SColor.rgb * engine_LightColor + engine_Ambient, _HColor.rgb * engine_LightColor, lit);
  fragColor = vec4(ApplyFog(albedo.rgb * light), albedo.a);
#endif
}
