/*
 * Hands the process's arguments to the app's Main and returns its result as the exit status.
 */
#include "app/game.h"

int main(int argc, char** argv) { return Skarvel::App::Main(argc, argv); }
