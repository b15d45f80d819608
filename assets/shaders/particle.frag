uniform vec4 _Color;         // default 1 1 1 1
uniform sampler2D _MainTex;  // default white
uniform float _SoftDot;      // default 1

in vec2 texcoord;
in vec4 tint;
out vec4 fragColor;

void main() {
  vec4 color = _Color * tint * texture(_MainTex, texcoord);
  if (_SoftDot > 0.5) color.a *= 1.0 - smoothstep(0.25, 0.5, length(texcoord - vec2(0.5)));
  fragColor = color;
}
