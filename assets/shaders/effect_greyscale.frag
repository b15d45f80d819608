// Blends the image towards its own grey: 0 leaves it as it is, 1 shows only its luminance.
uniform sampler2D _MainTex;  // default black
uniform float _Luminosity;   // default 1

in vec2 texcoord;
out vec4 fragColor;

void main() {
  vec4 source = texture(_MainTex, texcoord);
  float luminance = dot(source.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(mix(source.rgb, vec3(luminance), _Luminosity), source.a);
}
