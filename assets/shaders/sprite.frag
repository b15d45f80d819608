uniform vec4 _Color;         // default 1 1 1 1
uniform sampler2D _MainTex;  // default white

uniform vec3 engine_CameraPosition;
uniform vec3 engine_FogColor;
uniform vec3 engine_Fog;

in vec3 worldPosition;
in vec2 texcoord;
out vec4 fragColor;

void main() {
  vec4 color = _Color * texture(_MainTex, texcoord);
  if (engine_Fog.z > 0.5) {
    float distance = length(worldPosition - engine_CameraPosition);
    float clear = clamp((engine_Fog.y - distance) / max(engine_Fog.y - engine_Fog.x, 0.0001), 0.0, 1.0);
    color.rgb = mix(engine_FogColor, color.rgb, clear);
  }
  fragColor = color;
}
