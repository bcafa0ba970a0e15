// The dependent-object command and the intersection of two objects of any types, run without a
// window over the document: the point (or two) the picks allow, the images of the picked objects
// under the mapping picked last (with a point's auxiliary segment, and a group's image made whole
// once its members are mapped), and intersections, group member by group member. What the
// window must do (list the new objects, offer a menu, run its own buttons on a pair) goes through
// DependentObjectsHost.
#pragma once

#include <map>
#include <vector>

#include <osg/Vec3f>
#include <wx/string.h>

#include "commands/DependentObjects.h"
#include "document/ObjectIndexList.h"
#include "objects/KynObject.h"

class Konstruktion;
class KynObject;

class DependentObjectsHost {
public:
    virtual ~DependentObjectsHost() = default;
    // A new object for the object list, in the order the run makes them.
    virtual void ListMadeObject(KynObject& object) = 0;
    // Where the last click met the picked object.
    virtual osg::Vec3f PickPoint() const = 0;
    // The picks make no point: the construction menu that holds the point entry is offered.
    virtual void OfferPointMenu() = 0;
    // The window's own command for the action (line, circle, segments or curve) on the pair.
    virtual void BuildPair(PairAction action, const ObjectIndexList& pair) = 0;
};

class DependentObjectsRun {
public:
    DependentObjectsRun(Konstruktion& document, DependentObjectsHost& host);

    // The dependent-object command on the picks; true when it built, so the selection is
    // cleared and the view drawn. Mapped objects whose type has no image are named in one message
    // at the end of the top-level run. Group members are mapped at depth + 1 into the group image
    // named `groupName`; a run starts at depth 0 with no name.
    bool Build(const ObjectIndexList& picks, int depth = 0, const wxString& groupName = {});
    // The intersection of the two picks; `explain` shows why a pair is not intersected. True when
    // the view wants drawing.
    bool Intersect(const ObjectIndexList& pair, bool explain);

private:
    bool MapImages(const ObjectIndexList& picks, int depth, const wxString& groupName);
    void MakeGroupImage(KynObject& group, int mappingPosition, int depth,
                        const wxString& groupName);
    void CompleteGroupImages();
    // The first intersection point of the object and the line or locus, and as many further
    // ones as the user asks for; false when not even the first is made.
    bool IntersectWithLine(const ObjectIndexList& picks);
    bool IntersectAt(ObjectIndexList pair, bool explain, int depth);
    void IntersectGroupMembers(KynObject& first, KynObject& second, int secondPosition, int depth);

    Konstruktion& m_document;
    DependentObjectsHost& m_host;
    // The group images of one top-level run and their members so far, by image name.
    std::map<wxString, KynObjectList> m_groupImageMembers;
    std::vector<KynObject*> m_groupImages;
    // The objects of one top-level run whose type has no image, group members included, named
    // together in one message when the run ends.
    KynObjectList m_withoutImage;
    // The first position of the objects the current group pass made.
    int m_groupPassFirst = 0;
};
