#pragma once

// Where the answers to --help, --version and a wrong option go. Linux: standard output and
// standard error, as ever. A windowed Windows program has them only when whoever started it
// gave it them (a redirect, a pipe); otherwise they are joined to the console of the prompt it
// was started from, in UTF-8. False when there is none either (started from Explorer or a
// shortcut): the caller shows the answer in a message box.
bool answerOutputReady();
