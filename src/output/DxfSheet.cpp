/*
 * Builds a complete DXF file in memory from one CncSheet. DxfSheet runs through the sections in
 * the order the format expects: header, tables, blocks, entities, objects, end of file. dxflib's
 * DL_Dxf composes the records and passes them to a DxfText, which collects them as text and is
 * emptied into the result at the end. The tables come before the entities that refer to them by
 * name, so layer and style names must agree between WriteTables and WriteEntities.
 */
#include "DxfSheet.h"

#include <charconv>
#include <cstdint>
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>
#include <sstream>

namespace korvan {

namespace {

// dxflib's writer, kept in memory so that the file is saved whole (see
// ReplaceFileSafely), with numbers written the same in every locale. The
// base's file stream is never opened: it is given no name.
class DxfText : public DL_WriterA {
public:
    DxfText() : DL_WriterA("", DL_Codes::AC1015) {}

    std::string text() const { return out_.str(); }

    // Fixed notation keeps exponents out of the file, and the comparison with 0 turns a negative
    // zero into a plain one.
    void dxfReal(int gc, double value) const override {
        char digits[64];
        const auto end = std::to_chars(digits, digits + sizeof digits, value == 0 ? 0 : value,
                                       std::chars_format::fixed)
                             .ptr;
        std::string number(digits, end);
        // A real keeps a fraction even when whole: 1220 is written as "1220.0".
        if (number.find('.') == std::string::npos)
            number += ".0";
        dxfString(gc, number);
    }
    void dxfInt(int gc, int value) const override { dxfString(gc, std::to_string(value)); }
    // Written in capitals and, through the unsigned cast, without a sign: 255 becomes "FF".
    void dxfHex(int gc, int value) const override {
        char digits[16];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(value), 16).ptr;
        std::string number(digits, end);
        for (char& c : number)
            c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
        dxfString(gc, number);
    }
    // The other overrides end here, so this is the one place that sets the record layout: the
    // group code padded to three columns ("  8", " 70", "100"), then the value on its own line.
    void dxfString(int gc, const char* value) const override {
        out_ << (gc < 10 ? "  " : gc < 100 ? " " : "") << gc << "\n" << value << "\n";
    }
    void dxfString(int gc, const std::string& value) const override {
        dxfString(gc, value.c_str());
    }

private:
    // Mutable because the base class declares the writing methods const.
    mutable std::ostringstream out_;
};

// AutoCAD 2000 texts are not UTF-8: every character beyond ASCII is written
// as the escape \U+XXXX that DXF readers turn back into it.
std::string DxfTextValue(const std::string& utf8) {
    std::string out;
    for (std::size_t k = 0; k < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[k]);
        // The lead byte's top bits give the length: 110 starts two bytes, 1110 three, and what
        // remains is taken as four.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
        if (length == 1) {
            out += static_cast<char>(lead);
            ++k;
            continue;
        }
        // The mask keeps the lead byte's payload, and each further byte adds six bits. For "é",
        // the bytes C3 A9, that is 3 shifted by six plus 29 hex, which makes E9 and is written
        // \U+00E9.
        std::uint32_t code = lead & (0x7Fu >> length);
        // The size check stops at the end of a text that breaks off inside a character.
        for (int more = 1; more < length && k + static_cast<std::size_t>(more) < utf8.size();
             ++more)
            code = code << 6 |
                   (static_cast<unsigned char>(utf8[k + static_cast<std::size_t>(more)]) & 0x3Fu);
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, code, 16).ptr;
        std::string hex(digits, end);
        for (char& c : hex)
            c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
        // At least four digits, padded with zeros; characters above FFFF get five or six.
        out += "\\U+" + std::string(hex.size() < 4 ? 4 - hex.size() : 0, '0') + hex;
        k += static_cast<std::size_t>(length);
    }
    return out;
}

// Colour 256, width -1 and "BYLAYER" all mean "as the layer has it", so an entity's look is
// decided only where WriteTables defines its layer.
DL_Attributes On(CncLayer layer) {
    return DL_Attributes(CncLayerName(layer), 256, -1, "BYLAYER", 1.0);
}

// The layers' colours in the AutoCAD colour index.
int ColourOf(CncLayer layer) {
    switch (layer) {
    case CncLayer::Board:
        return 7; // white on black, black on white
    case CncLayer::Pieces:
        return 5; // blue
    case CncLayer::Names:
        return 3; // green
    case CncLayer::Cuts:
        return 1; // red
    case CncLayer::Bands:
        return 6; // magenta
    }
    // Reached only by a value outside the enumeration; it also gives every path a return.
    return 7;
}

// Each table opened here announces its number of entries and is closed by tableEnd. The view, UCS
// and dimension style calls write whole tables themselves, whereas writeBlockRecord leaves its
// table open for the tableEnd after it.
void WriteTables(DL_Dxf& dxf, DxfText& dw, bool banded) {
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    // Layer "0" is the extra one, and Bands the second when there is banding. The count must match
    // the writeLayer calls below.
    dw.tableLayers(static_cast<int>(CncLayers.size()) + (banded ? 2 : 1));
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
    const auto writeLayer = [&](CncLayer layer) {
        dxf.writeLayer(dw, DL_LayerData(CncLayerName(layer), 0),
                       DL_Attributes("", ColourOf(layer), 100, "CONTINUOUS", 1.0));
    };
    for (const CncLayer layer : CncLayers)
        writeLayer(layer);
    if (banded)
        writeLayer(CncLayer::Bands);
    dw.tableEnd();
    dw.tableStyle(1);
    // The texts in WriteEntities name this style, so a new name has to change there too.
    dxf.writeStyle(dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
}

// The model and paper space blocks are part of every AutoCAD 2000 file. They stay empty, since the
// drawing itself goes in the entities section.
void WriteBlocks(DL_Dxf& dxf, DxfText& dw) {
    dw.sectionBlocks();
    for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, name);
    }
    dw.sectionEnd();
}

// A closed rectangle, Y turned upwards within a master plate `height` high.
void WriteRectangle(DL_Dxf& dxf, DxfText& dw, const Rect& area, double height, CncLayer layer) {
    // Four vertices with the closed flag set, so the first corner is not repeated at the end.
    dxf.writePolyline(dw, DL_PolylineData(4, 0, 0, 1), On(layer));
    // On a plate 2800 high, a piece at Y 100 that is 700 high runs from 2700 down to 2000.
    const double top = height - area.y;
    const double bottom = height - area.bottom();
    dxf.writeVertex(dw, DL_VertexData(area.x, top));
    dxf.writeVertex(dw, DL_VertexData(area.right(), top));
    dxf.writeVertex(dw, DL_VertexData(area.right(), bottom));
    dxf.writeVertex(dw, DL_VertexData(area.x, bottom));
    dxf.writePolylineEnd(dw);
}

void WriteEntities(DL_Dxf& dxf, DxfText& dw, const CncSheet& sheet) {
    const double height = sheet.board.ySize;
    dw.sectionEntities();
    WriteRectangle(dxf, dw, sheet.board, height, CncLayer::Board);
    // The title just above the master plate, so the drawing says which it is.
    dxf.writeText(dw,
                  DL_TextData(0, height + 10, 0, 0, height + 10, 0, 20, 1, 0, 0, 0,
                              DxfTextValue(sheet.title), "standard", 0),
                  On(CncLayer::Board));
    for (const CncPiece& piece : sheet.pieces)
        WriteRectangle(dxf, dw, piece.area, height, CncLayer::Pieces);
    for (const CncPiece& piece : sheet.pieces) {
        const double size = CncNameHeight(piece);
        const double x = piece.area.x + size / 2;
        // The text hangs from its baseline, so 1.5 times its height below the edge leaves half a
        // height free above the letters, the same as at the left: size 20 puts the baseline 30
        // below the edge and the text 10 in.
        const double y = height - piece.area.y - size * 1.5;
        dxf.writeText(dw,
                      DL_TextData(x, y, 0, x, y, 0, size, 1, 0, 0, 0, DxfTextValue(piece.name),
                                  "standard", 0),
                      On(CncLayer::Names));
    }
    const auto writeLine = [&](const CncLine& line, CncLayer layer) {
        dxf.writeLine(dw, DL_LineData(line.x1, height - line.y1, 0, line.x2, height - line.y2, 0),
                      On(layer));
    };
    for (const CncLine& cut : sheet.cuts)
        writeLine(cut, CncLayer::Cuts);
    for (const CncLine& band : sheet.bands)
        writeLine(band, CncLayer::Bands);
    dw.sectionEnd();
}

} // namespace

std::optional<std::string> DxfSheet(const CncSheet& sheet) {
    DL_Dxf dxf;
    DxfText dw;
    // writeHeader leaves the header section open, so the variables that follow still belong to it
    // until sectionEnd closes it.
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);
    dw.dxfString(9, "$EXTMIN");
    dw.dxfReal(10, 0);
    dw.dxfReal(20, 0);
    dw.dxfString(9, "$EXTMAX");
    dw.dxfReal(10, sheet.board.xSize);
    dw.dxfReal(20, sheet.board.ySize);
    dw.sectionEnd();
    WriteTables(dxf, dw, sheet.banded);
    WriteBlocks(dxf, dw);
    WriteEntities(dxf, dw, sheet);
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return dw.text();
}

// DxfUnavailable.cpp defines the same two functions, so a build links one of the two files.
bool HasDxfWriter() {
    return true;
}

} // namespace korvan
