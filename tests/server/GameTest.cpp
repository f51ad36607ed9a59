#include "tests/server/ServerTest.h"

namespace server {

class GameTest : public ServerTest {};

TEST_F(GameTest, AFinishedRunIsAnsweredWithTheGamesOwnCodeAndStoresNothing) {
    const Client user = logIn();
    for (const Client* player : std::initializer_list<const Client*>{&guest, &user}) {
        const Json reply = player->post("score/playresult");
        EXPECT_THAT(reply, IsOk());
        EXPECT_EQ(reply["errorcode"], Json(0));
        EXPECT_EQ(reply["message"], Json(""));
        EXPECT_EQ(reply["data"]["totrank"], Json(0));
    }
    EXPECT_EQ(user.get("community/user_post", {{"user_id", user.uid}})["data"]["posts"], Json::array());
}

} // namespace server
