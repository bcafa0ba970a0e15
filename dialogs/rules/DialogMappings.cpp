// Mappings between stored numbers and dialog controls.
#include "dialogs/rules/DialogMappings.h"

#include <algorithm>

#include "objects/Einstellungen.h"

int TenthsOf(double value) { return TruncatedToInt(value * 10); }

double FromTenths(int tenths) { return tenths / 10.0; }

unsigned char ColourByteOf(double share) {
    return static_cast<unsigned char>(std::clamp(TruncatedToInt(share * 255), 0, 255));
}

double ShareOfColourByte(unsigned char byte) { return byte / 255.0; }
