// Collecting the parts a scene writer left out from the scene library's notices.
#include "document/UnwrittenSceneParts.h"

#include <algorithm>
#include <sstream>

namespace {

// The writers tell a part they cannot write as a warning with "Unknown": the class after
// "className()=" where they name it, else what follows the word ("Unknown drawable in ...").
std::string UnwrittenKind(const std::string& line) {
    static const std::string Unknown = "Unknown ", ClassName = "className()=";
    const size_t unknown = line.find(Unknown);
    if (unknown == std::string::npos)
        return {};
    const size_t named = line.find(ClassName, unknown);
    if (named != std::string::npos)
        return line.substr(named + ClassName.size());
    const size_t start = unknown + Unknown.size();
    return line.substr(start, line.find(" in ", start) - start);
}

} // namespace

class UnwrittenSceneParts::Collector : public osg::NotifyHandler {
public:
    Collector(osg::NotifyHandler* before, osg::NotifySeverity levelBefore)
        : m_before(before), m_levelBefore(levelBefore) {}

    void notify(osg::NotifySeverity severity, const char* message) override {
        if (severity <= osg::WARN)
            Collect(message);
        if (m_before.valid() && severity <= m_levelBefore)
            m_before->notify(severity, message);
    }

    std::vector<std::string> kinds;

private:
    void Collect(const char* message) {
        std::istringstream lines(message);
        for (std::string line; std::getline(lines, line);) {
            const std::string kind = UnwrittenKind(line);
            if (!kind.empty() && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                kinds.push_back(kind);
        }
    }

    osg::ref_ptr<osg::NotifyHandler> m_before;
    osg::NotifySeverity m_levelBefore;
};

UnwrittenSceneParts::UnwrittenSceneParts()
    : m_handlerBefore(osg::getNotifyHandler()), m_levelBefore(osg::getNotifyLevel()) {
    m_collector = new Collector(m_handlerBefore.get(), m_levelBefore);
    osg::setNotifyHandler(m_collector.get());
    // The writers' warnings must come through even where fewer notices are shown.
    osg::setNotifyLevel(std::max(m_levelBefore, osg::WARN));
}

UnwrittenSceneParts::~UnwrittenSceneParts() {
    osg::setNotifyLevel(m_levelBefore);
    osg::setNotifyHandler(m_handlerBefore.get());
}

const std::vector<std::string>& UnwrittenSceneParts::Kinds() const { return m_collector->kinds; }
