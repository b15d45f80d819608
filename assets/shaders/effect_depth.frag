// Shows the camera's depth in grey: the distance in front of the camera over its far distance, raised to the
// power _DepthPower, so black at the camera and white at the far plane; a power below 1 brings near things up.
uniform sampler2D _MainTex;  // default black
uniform float _DepthPower;   // default 1

uniform sampler2D engine_DepthTexture;
uniform vec2 engine_ClipPlanes;

in vec2 texcoord;
out vec4 fragColor;

void main() {
  float near = engine_ClipPlanes.x;
  float far = engine_ClipPlanes.y;
  float ndc = texture(engine_DepthTexture, texcoord).r * 2.0 - 1.0;
  float distance = 2.0 * near * far / (far + near - ndc * (far - near));
  float grey = pow(clamp(distance / far, 0.0, 1.0), _DepthPower);
  fragColor = vec4(vec3(grey), 1.0);
}
