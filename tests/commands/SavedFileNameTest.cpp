// The name a save chooser gives a file typed without an extension: the chosen filter's extension,
// the default one where the filter leaves it open, and a name with an extension as it was typed.
#include <gtest/gtest.h>

#include "commands/SavedFileName.h"

TEST(SavedFileNameTest, ANameWithoutExtensionGetsTheChosenFiltersElseTheDefault) {
    const char* pictures =
        "Portable network graphic (*.png)|*.png| Windows Bitmap (*.bmp)|*.bmp|Andere (*.*)|*.*";
    const struct {
        const char* chosen;
        const char* wildcard;
        int filter;
        const char* written;
    } cases[] = {
        {"/tmp/bild", pictures, 0, "/tmp/bild.png"},
        {"/tmp/bild", pictures, 1, "/tmp/bild.bmp"},
        // "Andere" names no extension: the format follows the default.
        {"/tmp/bild", pictures, 2, "/tmp/bild.png"},
        {"/tmp/bild", pictures, 7, "/tmp/bild.png"},
        {"/tmp/bild.", pictures, 1, "/tmp/bild.bmp"},
        // A typed extension is the user's choice, whichever filter shows.
        {"/tmp/bild.bmp", pictures, 0, "/tmp/bild.bmp"},
        {"/tmp/bild.jpg", pictures, 0, "/tmp/bild.jpg"},
        // A dot in a folder's name is no extension of the file.
        {"/tmp/a.b/graph", "*.vcg", 0, "/tmp/a.b/graph.vcg"},
        {"/tmp/film", "*", 0, "/tmp/film.gif"},
        {"/tmp/leiste", "Leisten (*.kyntoolbar;*.txt)|*.kyntoolbar;*.txt", 0,
         "/tmp/leiste.kyntoolbar"},
        {"/tmp/bild", "Bilder (*.j?g)|*.j?g", 0, "/tmp/bild.png"},
        // A cancelled chooser stays cancelled.
        {"", pictures, 0, ""},
    };
    for (const auto& c : cases) {
        const wxString defaultExtension = wxString(c.wildcard) == "*" ? "gif" : "png";
        EXPECT_EQ(SavedFileName(c.chosen, c.wildcard, c.filter, defaultExtension), c.written)
            << c.chosen << " " << c.wildcard << " " << c.filter;
    }
}
