#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

/// The file xHost mounted over the file xTarget, as a container's volume of one file is
/// (mount --bind): the name xTarget shows xHost, and cannot be renamed over (EBUSY). xTarget is
/// made, empty, where there is none. Where the machine cannot mount it, Reason() says why.
class BindMount {
public:
    BindMount(const std::string& xHost, const std::string& xTarget) : m_Target(xTarget) {
        if (::access(xTarget.c_str(), F_OK) != 0) std::ofstream(xTarget, std::ios::binary);
        if (::geteuid() != 0)
            m_Reason = "mounting needs root";
        else if (std::system(("mount --bind '" + xHost + "' '" + xTarget + "' >/dev/null 2>&1").c_str()) != 0)
            m_Reason = "mount --bind failed";
    }
    ~BindMount() {
        if (m_Reason.empty()) std::system(("umount '" + m_Target + "' >/dev/null 2>&1").c_str());
    }
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;

    /// Why the file is not mounted; empty when it is.
    const std::string& Reason() const { return m_Reason; }

private:
    std::string m_Target;
    std::string m_Reason;
};
