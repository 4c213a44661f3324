/*
 * Joins path and reason into one sentence, changing neither.
 */
#include "files/write_failure.h"

std::string WriteFailure(std::string_view path, std::string_view reason)
{
    std::string sentence = "cannot write ";
    sentence.append(path).append(": ").append(reason);
    return sentence;
}
