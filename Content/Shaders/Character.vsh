attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;

uniform mat4 u_matrix;

varying vec4 v_color;
varying vec2 v_texCoord;

void main()
{
    v_color = a_color;
    v_texCoord = a_texCoord;
    gl_Position = u_matrix * vec4(a_position, 0.0, 1.0);
}
