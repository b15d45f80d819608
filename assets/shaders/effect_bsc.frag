// Brightness scales the image, saturation blends it from its own grey (0 grey, 1 as it is, 2 twice as vivid) and
// contrast spreads it from mid grey (0 all mid grey, 1 as it is). All three at 1 leave the image as it is.
uniform sampler2D _MainTex;  // default black
uniform float _Brightness;   // default 1
uniform float _Saturation;   // default 1
uniform float _Contrast;     // default 1

in vec2 texcoord;
out vec4 fragColor;

void main() {
  vec4 source = texture(_MainTex, texcoord);
  vec3 color = source.rgb * _Brightness;
  float luminance = dot(color, vec3(0.2125, 0.7154, 0.0721));
  color = mix(vec3(luminance), color, _Saturation);
  color = mix(vec3(0.5), color, _Contrast);
  fragColor = vec4(color, source.a);
}
