#pragma once
// An open project in a temporary folder with the editor group over fake editors and a real
// generator: the site "Site" with its layout, the main pages A (sub-pages A1, A2) and B, each
// with a text file "<title>.txt" holding "<title> text", target folder "out". Its folder is
// case-sensitive until a test says otherwise (m_FolderCase).

#include "editorfakes.h"
#include "tests/site/FolderCase.h"
#include "tests/site/ProjectFolder.h"
#include "tests/workspace/project/openprojectfixture.h"
#include "workspace/editors/editorgroup.h"

#include <boost/filesystem.hpp>

class EditorGroupTest : public OpenProjectTest {
protected:
    EditorGroupTest()
        : m_Weaver(m_Host.m_Pump, m_Host.m_Notifier),
          m_Generator(m_Open.m_Project, {m_Dialogs, m_Group, m_Host.m_View, m_Host.m_Pump}, m_Weaver,
                      m_FolderCase) {
        m_Open.SetRunningQuery([this] { return m_Generator.IsRunning(); },
                               [this] { return m_Generator.IsCreating(); });
        m_Open.m_Project.m_AbsBaseDir = m_Open.m_Project.m_RelBaseDir = m_Folder.Path();
        Site().TargetDirectory = "out";
        m_Folder.Write("layout.tpl", kLayout);
        for (const char* title : {"A", "A1", "A2", "B"}) {
            Page(title).TextFile = std::string(title) + ".txt";
            m_Folder.Write(Page(title).TextFile, std::string(title) + " text\r\n");
        }
        boost::filesystem::create_directory(m_Folder.Path("out"));
        m_Open.m_Project.ResetModified();
    }

    static constexpr const char* kLayout =
        "<title><!-- ### PAGE TITLE ### --></title>[<!-- ### CONTENT ### -->]\r\n";

    TempFolder m_Folder;
    FakeHost m_Host;
    CFakeBuffer m_Layout{m_Dialogs}, m_LayoutHtml{m_Dialogs}, m_Text{m_Dialogs}, m_Html{m_Dialogs};
    CFakeEditorWindow m_Window;
    FakeFolderCase m_FolderCase;
    CEditorGroup m_Group{m_Open, {m_Layout, m_LayoutHtml, m_Text, m_Html}, m_Window, m_Dialogs, m_FolderCase};
    TStringWeaver m_Weaver;
    CSiteGenerator m_Generator;
};
