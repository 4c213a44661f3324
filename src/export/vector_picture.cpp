/*
 * Sends Pdf to the PDF writer, whose failure is passed on, and any other format to SVG.
 */
#include "export/vector_picture.h"

#include "export/pdf_picture.h"
#include "export/svg_picture.h"

bool DrawVectorPicture(const TPaintedScene& scene, TVectorFormat format, std::string& bytes, std::string& error)
{
    if (format == TVectorFormat::Pdf)
        return WritePdfPicture(scene, bytes, error);
    WriteSvgPicture(scene, bytes);
    return true;
}
