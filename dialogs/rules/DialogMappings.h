// How the dialogs show stored numbers in their controls and read them back: offsets and
// coordinates in tenths on integer sliders and arrow buttons, colour shares as bytes.
#pragma once

// Tenths, truncated toward zero (0.25 shows as 2); beyond the int range clamped.
int TenthsOf(double value);
double FromTenths(int tenths);
// A colour share 0..1 as a byte, truncated (0.5 shows as 127), clamped to 0..255.
unsigned char ColourByteOf(double share);
double ShareOfColourByte(unsigned char byte);
