#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <string_view>

// The lookup program's sources and the one quad every pass draws. The quad is handed to GL as
// client-side vertex arrays, read again at every draw, so it lives at one address for the whole
// process.
class Shaders {
 public:
  // Four corners as a triangle strip covering the viewport: x, y, z each.
  static constexpr std::array<GLfloat, 12> quadVertices = {
      -1, -1, 0,  //
      1,  -1, 0,  //
      -1, 1,  0,  //
      1,  1,  0,
  };
  // Each corner's texture coordinate: s left to right, t bottom to top.
  static constexpr std::array<GLfloat, 8> quadTexCoords = {
      0, 0,  //
      1, 0,  //
      0, 1,  //
      1, 1,
  };

  static constexpr std::string_view vertexShader = R"(attribute vec4 position;
attribute vec2 a_texCoordIn;
varying vec2 v_TexCoordOut;

void main(void) {
    v_TexCoordOut = a_texCoordIn;
    gl_Position = position;
}
)";

  // The picture's colour picks a point in the 512 x 512 lookup image of 8 x 8 tiles: blue picks
  // two neighbouring tiles, red and green the place inside them; the two samples are mixed by
  // the fraction of blue, and the result by the strength. Alpha stays the picture's.
  //
  // The lookup maps straight colour, while textures and framebuffer hold colour premultiplied
  // by alpha: a translucent texel is divided by its alpha first (no colour where there is no
  // alpha) and the result multiplied by it again, which also keeps colour at most alpha. An
  // opaque texel skips both steps and maps exactly as it would without them.
  static constexpr std::string_view fragmentShader = R"(precision mediump float;

varying vec2 v_TexCoordOut;
uniform sampler2D inputImageTexture;
uniform sampler2D inputImageTexture2;
uniform float volume;

void main() {
    vec4 textureColor = texture2D(inputImageTexture, v_TexCoordOut);
    if (textureColor.a < 1.0) {
        textureColor.rgb = textureColor.a > 0.0 ? min(textureColor.rgb / textureColor.a, 1.0)
                                                : vec3(0.0);
    }

    float blueColor = textureColor.b * 63.0;

    vec2 quad1;
    quad1.y = floor(floor(blueColor) / 8.0);
    quad1.x = floor(blueColor) - (quad1.y * 8.0);

    vec2 quad2;
    quad2.y = floor(ceil(blueColor) / 8.0);
    quad2.x = ceil(blueColor) - (quad2.y * 8.0);

    vec2 texPos1;
    texPos1.x = (quad1.x * 0.125) + 0.5/512.0 + ((0.125 - 1.0/512.0) * textureColor.r);
    texPos1.y = (quad1.y * 0.125) + 0.5/512.0 + ((0.125 - 1.0/512.0) * textureColor.g);

    vec2 texPos2;
    texPos2.x = (quad2.x * 0.125) + 0.5/512.0 + ((0.125 - 1.0/512.0) * textureColor.r);
    texPos2.y = (quad2.y * 0.125) + 0.5/512.0 + ((0.125 - 1.0/512.0) * textureColor.g);

    vec4 newColor1 = texture2D(inputImageTexture2, texPos1);
    vec4 newColor2 = texture2D(inputImageTexture2, texPos2);

    vec4 newColor = mix(newColor1, newColor2, fract(blueColor));
    vec4 straightColor = mix(textureColor, vec4(newColor.rgb, textureColor.w), volume);
    gl_FragColor = textureColor.a < 1.0 ? vec4(straightColor.rgb * straightColor.a, straightColor.a)
                                        : straightColor;
}
)";
};
