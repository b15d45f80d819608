in vec4 tint;
out vec4 fragColor;

void main() { fragColor = tint; }
