// The text an osgText node shows, as UTF-8, for comparing with expected strings.
#pragma once

#include <string>

#include <osgText/Text>

inline std::string TextOf(const osgText::Text& text) {
    return text.getText().createUTF8EncodedString();
}
