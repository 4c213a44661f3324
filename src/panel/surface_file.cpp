/*
 * Turns the text of a surface file into a TSurfaceFile, and panel texts back into such text.
 * ParseSurfaceFile takes the lines in order, checks each one's encoding before ReadLine splits key
 * from value, and stops at the first problem. Problems travel as returned strings, empty meaning
 * success, until Failed puts one into an otherwise default result. WriteSurfaceFile quotes through
 * FileValue in the form that ValueText undoes, and FindExampleFiles reads each example through the
 * same parser to learn its name.
 */
#include "panel/surface_file.h"

#include "files/bounded_file.h"
#include "panel/picture_option_texts.h"
#include "text/printable_text.h"
#include "text/utf8.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view kNameKey = "name";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kSurfaceExtension = ".orvane";

// Strips spaces and tabs at both ends; a text of nothing else gives an empty view. The result
// points into text and must not outlive it.
std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The text value stands for, into text: a value in double quotes is what they
// enclose, exactly, with a doubled quote standing for one; any other value is
// itself and holds no quote. Returns the problem with the quotes, or "".
std::string ValueText(std::string_view value, std::string& text)
{
    text.clear();
    if (!value.starts_with('"')) {
        if (value.find('"') != std::string_view::npos)
            return "has a stray double quote";
        text = value;
        return "";
    }
    // Starts after the opening quote. "a""b" gives a"b; "a"b fails at its second quote, because b
    // follows; "a"" takes its last two quotes as a pair and so never closes.
    for (std::size_t at = 1; at < value.size(); ++at) {
        if (value[at] != '"') {
            text += value[at];
        } else if (at + 1 < value.size() && value[at + 1] == '"') {
            text += '"';
            ++at;
        } else if (at + 1 < value.size()) {
            return "closes its double quote before more text";
        } else {
            return "";
        }
    }
    return "opens a double quote it does not close";
}

// The lines of text without their ends (LF, CRLF or a lone CR, all alike), a
// leading byte-order mark dropped.
std::vector<std::string_view> LinesOf(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        // CR and LF together are one line end; counted as two they would add an empty line and
        // shift the line numbers in messages.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

// Why line is no text of a surface file, or "".
std::string EncodingProblem(std::string_view line)
{
    for (std::size_t at = 0; at < line.size();) {
        if (line[at] == '\0')
            return "a NUL byte (a surface file is text)";
        const std::size_t length = DecodeUtf8Character(line, at).Length;
        if (length == 0)
            return "invalid UTF-8 (a surface file is UTF-8 text)";
        at += length;
    }
    return "";
}

// key as a message quotes it.
std::string Quote(std::string_view key) { return "\"" + PrintableExcerpt(key) + "\""; }

// Reads one "key = value" line into surface; returns the problem, or "".
std::string ReadLine(std::string_view line, TSurfaceFile& surface, std::vector<std::string_view>& seen)
{
    // Split at the first "=", so a later one belongs to the value: "z = r = s" has the key z and
    // the value "r = s".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return "a line without \"=\"";
    const std::string_view key = Trimmed(line.substr(0, equals));
    std::string_view value = Trimmed(line.substr(equals + 1));
    const TPanelField* field = FindPanelField(key);
    const bool pictureKey = IsPictureOptionKey(key);
    if (!field && !pictureKey && key != kNameKey)
        return key.empty() ? "no key before \"=\"" : "unknown key " + Quote(key);
    if (std::find(seen.begin(), seen.end(), key) != seen.end())
        return "the key " + Quote(key) + " is given twice";
    seen.push_back(key);
    std::string text;
    if (const std::string problem = ValueText(value, text); !problem.empty())
        return "the value of " + Quote(key) + " " + problem;
    if (pictureKey) {
        // The quotes are already off, so a picture option may be quoted too: "clip" reads as clip.
        if (const std::string problem = ReadPictureOption(key, text, surface.Picture); !problem.empty())
            return "the value of " + Quote(key) + " " + problem;
    } else if (field)
        surface.Texts.*field->Given = std::move(text);
    else
        surface.Name = std::move(text);
    return "";
}

// value as a file line keeps it.
std::string FileValue(const std::string& text)
{
    std::string value = text;
    // A value has to fit on one line, so line ends and NULs, which the parser would split at or
    // refuse, become spaces and do not come back on reading.
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\n' || c == '\r' || c == '\0'; }, ' ');
    // Reading trims blanks at the ends and refuses a quote in a bare value, so just these values
    // need quoting. An empty value stays bare.
    if (Trimmed(value) == value && value.find('"') == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (const char c : value)
        quoted += c == '"' ? "\"\"" : std::string(1, c);  // a quote inside is doubled
    return quoted + '"';
}

// Starts from a fresh TSurfaceFile, so nothing read before the problem reaches the caller.
TSurfaceFile Failed(std::string error)
{
    TSurfaceFile failed;
    failed.Error = std::move(error);
    return failed;
}

// Tries ../share/orvane/examples from the executable's folder first, then the source folder if the
// build defines one. The error_code argument makes a folder that cannot be examined count as
// absent instead of throwing.
std::optional<std::filesystem::path> ExampleFolder(const std::string& executablePath)
{
    std::error_code failure;
    const std::filesystem::path installed =
        std::filesystem::path(executablePath).parent_path() / ".." / "share" / "orvane" / "examples";
    if (std::filesystem::is_directory(installed, failure))
        return installed;
#ifdef ORVANE_SOURCE_EXAMPLES
    const std::filesystem::path source = ORVANE_SOURCE_EXAMPLES;
    if (std::filesystem::is_directory(source, failure))
        return source;
#endif
    return std::nullopt;
}

}  // namespace

TSurfaceFile ParseSurfaceFile(std::string_view text, std::string_view fileName)
{
    TSurfaceFile surface;
    // Views into text, valid for this call. They catch repeated keys and, below, show whether the
    // file gave a key at all.
    std::vector<std::string_view> seen;
    const std::vector<std::string_view> lines = LinesOf(text);
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::string_view line = Trimmed(lines[number - 1]);
        // Checked before comments are skipped, so bad bytes in a comment are refused too.
        std::string problem = EncodingProblem(line);
        if (problem.empty() && !line.empty() && !line.starts_with('#'))
            problem = ReadLine(line, surface, seen);
        if (!problem.empty())
            return Failed(PrintableText(fileName) + ":" + std::to_string(number) + ": " + problem);
    }
    if (seen.empty())
        return Failed(PrintableText(fileName) + ": holds no surface (no \"key = value\" line)");
    // A key the file does not give takes the panel's default, so that the file
    // alone says what is drawn; y2 not given is derived from the others.
    const TPanelTexts defaults;
    ForEachSurfaceField([&](const TPanelField& field) {
        // Tests whether the key was given, not whether its text is empty: "x =" keeps its empty
        // text and gets no default.
        if (!(surface.Texts.*field.Given) && field.Given != &TGivenTexts::Y2)
            surface.Texts.*field.Given = defaults.*field.Text;
    });
    return surface;
}

TSurfaceFile ReadSurfaceFile(const std::string& path)
{
    const TFileContents contents = ReadBoundedFile(path, kSurfaceFileMaxBytes);
    const std::string fileName = path == kStandardInputName ? "standard input" : path;
    if (!contents.Problem.empty())
        return Failed(PrintableText(fileName) + ": cannot be read: " + contents.Problem);
    return ParseSurfaceFile(contents.Text, fileName);
}

std::string WriteSurfaceFile(const TPanelTexts& texts, std::string_view name, const TPictureOptions& picture)
{
    std::string file = "# Orvane surface\n";
    if (!name.empty())
        file += std::string(kNameKey) + " = " + FileValue(std::string(name)) + "\n";
    for (const TPanelField& field : kPanelFields)
        file += std::string(field.Key) + " = " + FileValue(texts.*field.Text) + "\n";
    const TPanelTexts defaults;
    for (const TPanelField& field : kParameterFields) {
        if (texts.*field.Text != defaults.*field.Text)  // a surface without parameters writes as it always did
            file += std::string(field.Key) + " = " + FileValue(texts.*field.Text) + "\n";
    }
    for (const auto& [key, value] : PictureOptionTexts(picture))  // none for the picture as always
        file += key + " = " + value + "\n";
    return file;
}

std::vector<TExampleFile> FindExampleFiles(const std::string& executablePath)
{
    std::vector<TExampleFile> examples;
    const std::optional<std::filesystem::path> folder = ExampleFolder(executablePath);
    if (!folder)
        return examples;
    std::error_code failure;
    // A folder that cannot be opened gives the end iterator, so the loop does not run and the list
    // stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(*folder, failure)) {
        if (!entry.is_regular_file(failure) || entry.path().extension() != kSurfaceExtension)
            continue;
        TExampleFile example;
        example.Path = entry.path().lexically_normal().string();
        // The error is not looked at, so a file that fails to parse is still listed. Without a
        // name, torus.orvane is listed as torus.
        example.Name = ReadSurfaceFile(example.Path).Name;
        if (example.Name.empty())
            example.Name = entry.path().stem().string();
        examples.push_back(std::move(example));
    }
    // Directory iteration has no specified order; sorting by path keeps the list the same from run
    // to run.
    std::sort(examples.begin(), examples.end(),
              [](const TExampleFile& a, const TExampleFile& b) { return a.Path < b.Path; });
    return examples;
}
