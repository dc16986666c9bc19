/*
 * Carries a picked legal entity from the combo boxes into the strings and label that a screen
 * lends by reference, and swaps the picker frame with the chosen-name frame. A handler asks
 * tipoEscolhido for a usable type, hands it to tomarEntidade and then calls mostrarEscolhida;
 * soltarEscolhida takes that last step back. Nothing is remembered here between calls, so the
 * screen owns all the state.
 */
#include "subrazao/apoio_subrazao.h"

#include "core/banco.h"
#include "core/combos.h"
#include "registers/common/receptores.h"

#include <QLabel>
#include <QPushButton>

namespace korv::subrazao {

bool tomarEntidade(const QString &tipo, const QComboBox *nomes, const RotulosEntidade &r, const QString &tela,
                   const QString &modo) {
    std::optional<EntidadeEscolhida> e;
    if (tipoComTabela(tipo)) {
        e = lerEntidade(banco(QStringLiteral("KORVANDE")), tipo, nomes->currentText(), codigoDaEscolha(nomes));
        // The row is already copied into e, so the connection can go before the labels and the
        // branch selector use it.
        FECHAR_CONEXAO();
    }
    if (e) {
        r.crs = e->crs;
        r.idtrs = e->idtrs;
        r.idcrs = e->idcrs;
        if (!e->cmz.isEmpty()) r.cmz = e->cmz;
        r.matriz = e->razao;
        r.razao->setText(e->razao);
    }
    // Comes last so that the screen's strings are filled before the selector opens.
    if (e && r.idcrs == QLatin1String("3")) abrirSeletorFilial(tela, modo, MatrizFilial{});
    return e.has_value();
}

std::optional<QString> tipoEscolhido(QComboBox *tipo, QComboBox *razao) {
    if (razao->currentText().isEmpty()) {
        razao->setFocus();
        return std::nullopt;
    }
    const QString t = tipo->currentText();
    if (!tipoComTabela(t)) return std::nullopt;
    return t;
}

void mostrarEscolhida(QWidget *escolhida, QWidget *escolha, QPushButton *cancelar) {
    escolha->hide();
    escolhida->show();
    cancelar->show();
}

void soltarEscolhida(QWidget *escolhida, QWidget *escolha, QString &crs, QLabel *razao) {
    escolhida->hide();
    escolha->show();
    crs.clear();
    razao->clear();
}

}  // namespace korv::subrazao
