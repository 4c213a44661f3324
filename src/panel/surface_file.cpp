#include "panel/surface_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

constexpr std::string_view kNameKey = "name";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kSurfaceExtension = ".orvane";

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool Quoted(std::string_view value) { return value.size() >= 2 && value.front() == '"' && value.back() == '"'; }

// The lines of text without their ends ("\n" or "\r\n"), a leading byte-order mark dropped.
std::vector<std::string_view> LinesOf(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Reads one "key = value" line into surface; returns the problem, or "".
std::string ReadLine(std::string_view line, TSurfaceFile& surface, std::vector<std::string_view>& seen)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return "a line without \"=\"";
    const std::string_view key = Trimmed(line.substr(0, equals));
    std::string_view value = Trimmed(line.substr(equals + 1));
    const TPanelField* field = FindPanelField(key);
    if (!field && key != kNameKey)
        return key.empty() ? "no key before \"=\"" : "unknown key \"" + std::string(key) + "\"";
    if (std::find(seen.begin(), seen.end(), key) != seen.end())
        return "the key \"" + std::string(key) + "\" is given twice";
    seen.push_back(key);
    if (Quoted(value))
        value = value.substr(1, value.size() - 2);
    else if (value.starts_with('"'))
        return "the value of \"" + std::string(key) + "\" opens a double quote it does not close";
    if (field)
        surface.Texts.*field->Given = std::string(value);
    else
        surface.Name = std::string(value);
    return "";
}

// value as a file line keeps it.
std::string FileValue(const std::string& text)
{
    std::string value = text;
    std::replace_if(value.begin(), value.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    const bool plain = Trimmed(value) == value && !value.starts_with('"');
    return plain ? value : '"' + value + '"';
}

std::optional<std::filesystem::path> ExampleFolder(const std::string& executablePath)
{
    std::error_code failure;
    const std::filesystem::path installed =
        std::filesystem::path(executablePath).parent_path() / ".." / "share" / "orvane" / "examples";
    if (std::filesystem::is_directory(installed, failure))
        return installed;
    const std::filesystem::path source = ORVANE_SOURCE_EXAMPLES;
    if (std::filesystem::is_directory(source, failure))
        return source;
    return std::nullopt;
}

}  // namespace

TSurfaceFile ParseSurfaceFile(std::string_view text, std::string_view fileName)
{
    TSurfaceFile surface;
    std::vector<std::string_view> seen;
    const std::vector<std::string_view> lines = LinesOf(text);
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::string_view line = Trimmed(lines[number - 1]);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::string problem = ReadLine(line, surface, seen);
        if (!problem.empty()) {
            TSurfaceFile failed;
            failed.Error = std::string(fileName) + ":" + std::to_string(number) + ": " + problem;
            return failed;
        }
    }
    return surface;
}

TSurfaceFile ReadSurfaceFile(const std::string& path)
{
    std::error_code failure;
    std::ifstream file;
    if (!std::filesystem::is_directory(path, failure))
        file.open(path, std::ios::binary);
    std::ostringstream contents;
    if (file && file.peek() != std::ifstream::traits_type::eof())
        contents << file.rdbuf();
    if (!file.is_open() || file.bad()) {
        TSurfaceFile failed;
        failed.Error = path + ": cannot be read";
        return failed;
    }
    return ParseSurfaceFile(contents.str(), path);
}

std::string WriteSurfaceFile(const TPanelTexts& texts, std::string_view name)
{
    std::string file = "# Orvane surface\n";
    if (!name.empty())
        file += std::string(kNameKey) + " = " + FileValue(std::string(name)) + "\n";
    for (const TPanelField& field : kPanelFields)
        file += std::string(field.Key) + " = " + FileValue(texts.*field.Text) + "\n";
    return file;
}

std::vector<TExampleFile> FindExampleFiles(const std::string& executablePath)
{
    std::vector<TExampleFile> examples;
    const std::optional<std::filesystem::path> folder = ExampleFolder(executablePath);
    if (!folder)
        return examples;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(*folder, failure)) {
        if (!entry.is_regular_file(failure) || entry.path().extension() != kSurfaceExtension)
            continue;
        TExampleFile example;
        example.Path = entry.path().lexically_normal().string();
        example.Name = ReadSurfaceFile(example.Path).Name;
        if (example.Name.empty())
            example.Name = entry.path().stem().string();
        examples.push_back(std::move(example));
    }
    std::sort(examples.begin(), examples.end(),
              [](const TExampleFile& a, const TExampleFile& b) { return a.Path < b.Path; });
    return examples;
}
