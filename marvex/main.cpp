/*
 * Starts the program and returns the application's result as exit code.
 */
#include "app.h"

int main(int argc, char** argv) {
    marvex::CMarvexApp application;
    return application.initInstance(argc, argv);
}
