// make-test-documents FOLDER: writes the stamping tests' documents
// (test_documents.h) into FOLDER, for the tests that are scripts.
#include <exception>
#include <filesystem>
#include <iostream>

#include "tests/support/test_documents.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-test-documents FOLDER\n";
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        velund::test::makeTestDocuments(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "make-test-documents: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
