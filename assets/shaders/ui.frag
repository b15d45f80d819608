// Images are the texture times the colour. Distance text reads a signed distance field from the texture's alpha,
// 0.5 at the glyph's edge: crisp at any scale, with an outline reaching _OutlineWidth further out.
uniform sampler2D _MainTex;   // default white
uniform float _DistanceField; // default 0
uniform vec4 _OutlineColor;   // default 0 0 0 1
uniform float _OutlineWidth;  // default 0

in vec2 texcoord;
in vec4 tint;
out vec4 fragColor;

void main() {
  vec4 sampled = texture(_MainTex, texcoord);
  if (_DistanceField < 0.5) {
    fragColor = tint * sampled;
    return;
  }
  float distance = sampled.a;
  float smoothing = max(fwidth(distance) * 0.75, 0.001);
  float inside = smoothstep(0.5 - smoothing, 0.5 + smoothing, distance);
  if (_OutlineWidth <= 0.0) {
    fragColor = vec4(tint.rgb, tint.a * inside);
    return;
  }
  float edge = 0.5 - _OutlineWidth;
  float covered = smoothstep(edge - smoothing, edge + smoothing, distance);
  vec4 color = mix(_OutlineColor, tint, inside);
  fragColor = vec4(color.rgb, color.a * covered);
}
