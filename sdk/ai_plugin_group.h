/* "AI Plugin Group Suite": plug-in group classes, and plug-in art, whose edit art users edit and
 * whose result art is drawn. */
#ifndef AI_PLUGIN_GROUP_H
#define AI_PLUGIN_GROUP_H

#include "host_types.h"
#include "sp_messages.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PLUGIN_GROUP_SUITE_NAME "AI Plugin Group Suite"
#define PLUGIN_GROUP_SUITE_VERSION 4

/* Class names are NUL-terminated, 1 to PLUGIN_CLASS_NAME_MAX characters. */
#define PLUGIN_CLASS_NAME_MAX 255

/* Private data of one plug-in art object: at most this many bytes. */
#define PLUGIN_ART_DATA_MAX (1 << 20)

/* Stale or wrong-kind handles and null result pointers answer 'PARM'. Art that is not plug-in
 * art answers 'PARM' too, but that is a plain refusal: asking is how a plug-in finds out. */
typedef struct PluginGroupSuite {
  /* The group users edit; its parent is the plug-in art. */
  HostErr(HOST_API* getEditArt)(ArtHandle pluginArt, ArtHandle* editArt);
  /* The group that is drawn, printed and exported. */
  HostErr(HOST_API* getResultArt)(ArtHandle pluginArt, ArtHandle* resultArt);
  /* The class of the plug-in art; null for art that has none yet. */
  HostErr(HOST_API* getPluginArtClass)(ArtHandle pluginArt, PluginClassHandle* pluginClass);

  /* Registers a class owned by the plug-in: it receives the plug-in group messages of every
   * object of the class. A name a started plug-in already registered answers 'NAM?'; the same
   * plug-in registering its name again (after a restart) gets its class back, with the new
   * version, description and options. The option bits are kept as given. */
  HostErr(HOST_API* addPluginClass)(PluginRef plugin, const char* name, int32_t majorVersion,
                                    int32_t minorVersion, const char* description, int32_t options,
                                    PluginClassHandle* pluginClass);
  /* Classes are numbered from 0 in the order they were first registered. */
  HostErr(HOST_API* countPluginClasses)(int32_t* count);
  HostErr(HOST_API* getNthPluginClass)(int32_t index, PluginClassHandle* pluginClass);
  /* The class's name; the text stays valid for the rest of the run. */
  HostErr(HOST_API* getPluginClassName)(PluginClassHandle pluginClass, const char** name);
  HostErr(HOST_API* getPluginClassVersion)(PluginClassHandle pluginClass, int32_t* majorVersion,
                                           int32_t* minorVersion);
  /* The plug-in that registered the class (0 for the host's own classes). */
  HostErr(HOST_API* getPluginClassPlugin)(PluginClassHandle pluginClass, PluginRef* plugin);

  /* Gives plug-in art its class; from then on the class's owner handles its messages. The
   * object becomes dirty. A null class answers 'PARM'. */
  HostErr(HOST_API* setPluginArtClass)(ArtHandle pluginArt, PluginClassHandle pluginClass);

  /* Private data: bytes the owner keeps on the object; copied with it, saved with the
   * document. Setting the count keeps the first bytes and fills new ones with 0; more than
   * PLUGIN_ART_DATA_MAX answers 'PARM'. A range outside the data answers 'PARM'. */
  HostErr(HOST_API* getPluginArtDataCount)(ArtHandle pluginArt, int32_t* count);
  HostErr(HOST_API* setPluginArtDataCount)(ArtHandle pluginArt, int32_t count);
  HostErr(HOST_API* getPluginArtDataRange)(ArtHandle pluginArt, void* data, int32_t index,
                                           int32_t count);
  HostErr(HOST_API* setPluginArtDataRange)(ArtHandle pluginArt, const void* data, int32_t index,
                                           int32_t count);

  /* Whether the object waits for its owner to rebuild its result art. */
  HostErr(HOST_API* isPluginArtDirty)(ArtHandle pluginArt, HostBool* dirty);
  /* The result art is up to date: the host asks the owner for no update until the edit art
   * changes again. */
  HostErr(HOST_API* markPluginArtClean)(ArtHandle pluginArt);
  /* Sends the object's owner "AI Update" at once, dirty or not. The answer is only the host's
   * own: a stale handle, art that is not plug-in art, or an owner that cannot be reached
   * ('PARM'). The owner's reply is its own business: it reports its failures itself, and an
   * object whose update failed stays dirty. Asking for an object while its own update runs
   * answers 'PARM'. */
  HostErr(HOST_API* updatePluginArt)(ArtHandle pluginArt);
} PluginGroupSuite;

/* Times, operation codes and subcodes of "AI Notify Edits". Before an operation that touches
 * the edit art of plug-in art, the owner hears of it with the Before time; a reply of
 * PLUGIN_GROUP_REPLY_AFTER asks for the After time once the operation is done, a reply of
 * PLUGIN_GROUP_REPLY_VALID says the result art is valid (no update follows), any other non-zero
 * reply cancels the operation. */
#define PLUGIN_GROUP_TIME_BEFORE "AI Before Operation Time"
#define PLUGIN_GROUP_TIME_AFTER "AI After Operation Time"
/* Art is inserted: the post-edit art is the art inserted. */
#define PLUGIN_GROUP_CODE_TOPOLOGY "AI Topology Operation Code"
#define PLUGIN_GROUP_SUBCODE_INSERT HOST_FOURCC('P', 'I', 'N', 'T') /* at the insertion point */
#define PLUGIN_GROUP_SUBCODE_PLACE_BELOW HOST_FOURCC('P', 'B', 'E', 'L') /* below art in it */
#define PLUGIN_GROUP_SUBCODE_PLACE_ABOVE HOST_FOURCC('P', 'A', 'B', 'V') /* above art in it */
/* Art is moved into the edit art: the pre-edit art is the art moved. */
#define PLUGIN_GROUP_CODE_ORDERING "AI Ordering Operation Code"
#define PLUGIN_GROUP_SUBCODE_MOVE_INTO HOST_FOURCC('M', 'V', 'I', 'N')
#define PLUGIN_GROUP_SUBCODE_REORDER HOST_FOURCC('O', 'R', 'D', 'R') /* moved within it */
/* Art is deleted: the pre-edit art is the art deleted (the plug-in art itself when it goes). */
#define PLUGIN_GROUP_CODE_DELETE "AI Delete Operation Code"
/* After the update of plug-in art inside the edit art (subcode 'PLUG', the inner object as the
 * pre- and post-edit art). */
#define PLUGIN_GROUP_CODE_CHANGE "AI Change Operation Code"
#define PLUGIN_GROUP_SUBCODE_PLUGIN_ART HOST_FOURCC('P', 'L', 'U', 'G')
/* Art in the edit art is reshaped, repainted or transformed: the pre-edit art is the art. */
#define PLUGIN_GROUP_CODE_GEOMETRY "AI Geometry Operation Code"
#define PLUGIN_GROUP_CODE_STYLE "AI Style Operation Code"
#define PLUGIN_GROUP_CODE_TRANSFORM "AI Transform Operation Code"
#define PLUGIN_GROUP_REPLY_AFTER HOST_FOURCC('A', 'F', 'T', 'R')
#define PLUGIN_GROUP_REPLY_VALID HOST_FOURCC('V', 'A', 'L', 'D')

/* The record of the "AI Plugin Group" messages ("AI Update", "AI Notify Edits"). */
typedef struct PluginGroupMessage {
  HostMessage d;
  PluginClassHandle pluginClass; /* the class of the art */
  ArtHandle art;                 /* the plug-in art the message is about */
  /* "AI Notify Edits" only; null or 0 otherwise. */
  const char* time; /* "AI Before Operation Time" or "AI After Operation Time" */
  const char* code; /* the operation: "AI ... Operation Code" */
  ArtHandle preEditArt;
  ArtHandle postEditArt;
  int32_t subcode; /* a four-character code, such as 'PINT' */
} PluginGroupMessage;

#ifdef __cplusplus
}
#endif

#endif /* AI_PLUGIN_GROUP_H */
