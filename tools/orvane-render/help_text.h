#pragma once
// What orvane-render says of its own use: the text of --help, and the hint after a
// usage error. Apart from the parser, which knows the options but not their words.

// The hint printed after a usage error.
extern const char kUsageLine[];
// The text of --help.
extern const char kHelpText[];
