// Each channel of a part becomes channel * ratio + offset, where 1 is full strength.
precision mediump float;

uniform sampler2D u_texture;
uniform vec4 u_colorRatio;
uniform vec4 u_colorOffset;

varying vec4 v_color;
varying vec2 v_texCoord;

void main()
{
    // The texture is premultiplied, so offsets are weighted by its alpha and never show outside the picture.
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 color = clamp(texel.rgb * u_colorRatio.rgb + u_colorOffset.rgb * texel.a, 0.0, texel.a);
    float opacity = clamp(u_colorRatio.a + u_colorOffset.a, 0.0, 1.0);
    gl_FragColor = vec4(color, texel.a) * opacity * v_color;
}
