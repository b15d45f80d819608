uniform sampler2D _MainTex;  // default black

in vec2 texcoord;
out vec4 fragColor;

void main() { fragColor = texture(_MainTex, texcoord); }
