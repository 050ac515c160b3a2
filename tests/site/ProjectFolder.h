#pragma once
// A project in a temporary folder for the generation tests: files are written there, and the
// folder goes with the fixture.

#include "site/model/projectstate.h"

#include <boost/filesystem.hpp>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

/// A temporary folder with helpers to write and read files in it.
class TempFolder {
public:
    TempFolder()
        : m_Path(boost::filesystem::temp_directory_path() /
                 boost::filesystem::unique_path("quill-%%%%-%%%%")) {
        boost::filesystem::create_directories(m_Path);
    }
    ~TempFolder() {
        boost::system::error_code ignored;
        boost::filesystem::remove_all(m_Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The absolute path of xName in the folder.
    std::string Path(const std::string& xName = "") const { return (m_Path / xName).string(); }
    /// Writes xText, bytes as they are, creating folders on the way.
    void Write(const std::string& xName, const std::string& xText) const {
        boost::filesystem::create_directories((m_Path / xName).parent_path());
        std::ofstream(Path(xName), std::ios::binary) << xText;
    }
    /// The file's bytes; empty when it cannot be read.
    std::string Read(const std::string& xName) const {
        std::ifstream in(Path(xName), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& xName) const { return boost::filesystem::exists(m_Path / xName); }
    /// Makes xName a file of xSize zero bytes that takes no room on the disk (a sparse file); its path.
    std::string Sparse(const std::string& xName, std::uintmax_t xSize) const {
        Write(xName, "");
        boost::filesystem::resize_file(m_Path / xName, xSize);
        return Path(xName);
    }

private:
    boost::filesystem::path m_Path;
};

/// Adds a page with a title and a text file, in the menu and showing it.
inline CPageNode* AddPage(CProjectState& xProject, CPageNode& xParent, const std::string& xTitle,
                          const std::string& xTextFile, bool xHtml = false) {
    auto page = std::make_unique<CWebPage>(xTitle);
    page->TextFile = xTextFile;
    page->HTML = xHtml;
    page->ShowInMenu = page->ShowMenu = true;
    return xProject.m_Pages.AddPage(xParent, std::move(page));
}
