#pragma once
// The ad loading panel's look, on the banner's own object (under the ad service, kept across
// scenes): a dim screen over everything but the ad card, a card with a turning ring round
// the ad mark, "LOADING AD..." with the seconds counted under it, and the cancel button the
// banner shows from the tenth second.
//   LoadingAdPanel/Dim, LoadingAdPanel/Card/Spinner, .../Card/AdMark, .../Card/Label,
//   .../Card/CancelButton
namespace pofo {

class LoadingAdBanner;

void DressLoadingAdPanel(LoadingAdBanner& banner);

}  // namespace pofo
