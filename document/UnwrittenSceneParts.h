// The parts of a scene that the scene library's file writers say they could not write: they go
// on without them, report success and only tell the library's notice stream.
#pragma once

#include <string>
#include <vector>

#include <osg/Notify>

// While it lives, collects from the library's notices the kinds of parts a writer left out
// ("Unknown node in DataOutputStream::writeNode(..), className()=Text" gives "Text"). Every notice
// still goes where it went before, as far as the notice level set before lets it through.
class UnwrittenSceneParts {
public:
    UnwrittenSceneParts();
    ~UnwrittenSceneParts();
    UnwrittenSceneParts(const UnwrittenSceneParts&) = delete;
    UnwrittenSceneParts& operator=(const UnwrittenSceneParts&) = delete;

    // Each kind once, in the order first told.
    const std::vector<std::string>& Kinds() const;

private:
    class Collector;
    osg::ref_ptr<Collector> m_collector;
    osg::ref_ptr<osg::NotifyHandler> m_handlerBefore;
    osg::NotifySeverity m_levelBefore;
};
