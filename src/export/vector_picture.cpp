#include "export/vector_picture.h"

#include "files/file_ending.h"
#include "export/pdf_picture.h"
#include "export/svg_picture.h"

std::optional<TVectorFormat> VectorFormatOfName(std::string_view path)
{
    if (HasEnding(path, ".svg"))
        return TVectorFormat::Svg;
    if (HasEnding(path, ".pdf"))
        return TVectorFormat::Pdf;
    return std::nullopt;
}

bool DrawVectorPicture(const TPaintedScene& scene, TVectorFormat format, std::string& bytes, std::string& error)
{
    if (format == TVectorFormat::Pdf)
        return WritePdfPicture(scene, bytes, error);
    WriteSvgPicture(scene, bytes);
    return true;
}
