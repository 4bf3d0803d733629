/*
 * Chooses how a file is read from its extension, with plain text as fallback.
 */
#include "core/files/TextFileKind.h"

#include "core/files/FileExtension.h"

TextFileKind textFileKindOf(std::string_view path)
{
    if (hasFileExtension(path, "pdf"))
        return TextFileKind::Pdf;
    if (hasFileExtension(path, "sty"))
        return TextFileKind::Story;
    return TextFileKind::Text;
}
