#pragma once
// The pop-up canvas of a scene, drawn above everything (the start-up screen included):
//   PopUpCanvas                the manager
//     PopUp                    dim backdrop that takes every touch; active = visible
//       Frame/Panel            the card that opens with a bounce
//         Title, Message
//         OkButton/Normal, OkButton/Ad   the main button's two looks
//         CloseButton
namespace pofo {

class PopUpManager;
struct ShellContent;

PopUpManager& BuildPopUpCanvas(const ShellContent& content);

}  // namespace pofo
