// The condominium: the legal-entity template with its condominium type,
// its page "OUTROS" and the phone already known asked about.
#include "registers/condominio/condominio.h"

#include "core/banco.h"
#include "core/texto.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_teclas.h"
#include "ui/kit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

namespace korv {

SIS_FRMCADASTRO_CONDOMINIO::SIS_FRMCADASTRO_CONDOMINIO()
    : TelaJuridica(perfilCondominio()),
      LBLCBS(endPrincipal->LBLcBAIRRO),
      m_tipo(*this, {QStringLiteral("SIS_RS_CONDOMINIO_TIPO"), QStringLiteral("TIPO_RSCOND"), QStringLiteral("cRSCOND"),
                     QStringLiteral("cRSCOND"), true, QStringLiteral("CMBTIPOCONDOMINIO"),
                     // The display takes the type's code from its own row, as its name.
                     true,
                     // The list takes typed text, which is a type only once picked.
                     true}) {
    CMBTIPOCONDOMINIO = CMBCADASTRO;
    adicionarBloco(&m_tipo);
    // A type chosen leads on to the name.
    m_tipo.aoEscolher = [this] { TXTNOMECLIENTE->setFocus(); };

    // The page "OUTROS" holds the record's frame of that name: the floors,
    // the units per floor and their details, the reference point of the
    // address with its own caption, and the syndic's and caretaker's
    // frames, which hold nothing the register stores.
    FRAOUTROS->setTitle(QStringLiteral("OUTROS"));
    auto *g = static_cast<QGridLayout *>(FRAOUTROS->layout());
    // The dates, with their captions, close the data frame.
    auto *datas = new QWidget(FRACLIENTE);
    auto *gd = new QGridLayout(datas);
    gd->setContentsMargins(0, 0, 0, 0);
    for (int linha : {4, 5})
        for (int coluna = 0; coluna < 4; ++coluna)
            if (QLayoutItem *i = g->itemAtPosition(linha, coluna); i && i->widget()) {
                QWidget *w = i->widget();
                const bool oculto = w->isHidden();
                g->removeWidget(w);
                w->setParent(datas);
                gd->addWidget(w, linha - 4, coluna);
                w->setHidden(oculto);
            }
    const int ultima = gradeDados->rowCount();
    for (int i = 0; i < ultima; ++i) gradeDados->setRowStretch(i, 0);
    gradeDados->addWidget(datas, ultima, 0, 1, 4);
    auto *andares = new QWidget(FRAOUTROS);
    auto *f = new QFormLayout(andares);
    f->setContentsMargins(0, 0, 0, 0);
    TXTANDARES = kit::caixa(andares, "TXTANDARES", {.maximo = 4});
    TXTCJTOANDAR = kit::caixa(andares, "TXTCJTOANDAR", {.maximo = 4});
    TXTDETALHE_CJTO = kit::caixa(andares, "TXTDETALHE_CJTO", {.maximo = 255});
    f->addRow(QStringLiteral("ANDARES:"), TXTANDARES);
    f->addRow(QStringLiteral("CJTO/ANDAR:"), TXTCJTOANDAR);
    f->addRow(QStringLiteral("DETALHES DOS CJTOS/APTO"), TXTDETALHE_CJTO);
    g->addWidget(andares, 1, 0, 1, 4);
    if (QLayoutItem *i = g->itemAtPosition(2, 0); i && i->widget())
        if (auto *legenda = qobject_cast<QLabel *>(i->widget())) {
            legenda->setText(QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO "));
            legenda->show();
        }
    TXTREFERENCIALOCALEND->show();
    FRASINDICO = kit::quadro(FRAOUTROS, "FRASINDICO", QString());
    FRAZELADOR = kit::quadro(FRAOUTROS, "FRAZELADOR", QString());
    const int linha = g->rowCount();
    g->addWidget(FRASINDICO, linha, 0, 1, 2);
    g->addWidget(FRAZELADOR, linha, 2, 1, 2);
    ligarCampo(QStringLiteral("ANDARES"), TXTANDARES);
    ligarCampo(QStringLiteral("CJTO_ANDAR"), TXTCJTOANDAR);
    ligarCampo(QStringLiteral("DETALHES_CJTO"), TXTDETALHE_CJTO);
    // The floors and the units per floor take every key, as many as their
    // columns hold.
    adicionarNaPaginaOutros(FRAOUTROS);

    regraTeclas(MSKTELEFONE, [this](int k) {
        if (k == 13) {
            rotina("MSKTELEFONE_KeyPress", [this] { MSKTELEFONE_KeyPress(); });
            return k;
        }
        return soDigitos(k);
    });
    aoSair(MSKTELEFONE, "MSKTELEFONE_LostFocus", [this] { MSKTELEFONE_LostFocus(); });
}

void SIS_FRMCADASTRO_CONDOMINIO::telefoneRepetido(const QString &tabela, const QString &coluna, const QString &chave,
                                                  bool pergunta) {
    // An empty box is no number: nothing is looked up for it.
    if (MSKTELEFONE->Text() == MSKTELEFONE->textoVazio()) return;
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(coluna, tabela);
    QVariantList v{MSKTELEFONE->Text()};
    if (modoEh({"ALTERAR"}) && !LBLCRS.isEmpty()) {
        sql += QStringLiteral(" AND %1 <> ?").arg(chave);
        v << LBLCRS.toLongLong();
    }
    if (!banco(QStringLiteral("KORVANDE")).escalar(sql, v).isValid()) return;
    MsgBox(QStringLiteral("O NUMERO DE TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CONDOMINIO"));
    // Enter only reports the number: the focus stays in the box with it.
    if (!pergunta) return;
    if (MsgBox(QStringLiteral("DESEJA PROSEGUIR ?"), Botoes::SimNao, Icone::Nenhum, QStringLiteral("Atenção")) ==
        Resposta::Sim)
        return;
    // Not going on with that number: the box is emptied for another.
    MSKTELEFONE->setMaskText(MSKTELEFONE->textoVazio());
    MSKTELEFONE->setFocus();
}

void SIS_FRMCADASTRO_CONDOMINIO::MSKTELEFONE_KeyPress() {
    telefoneRepetido(QStringLiteral("SIS_CONDOMINIO"), QStringLiteral("FONE"), QStringLiteral("CODIGO_COND"), false);
}

void SIS_FRMCADASTRO_CONDOMINIO::MSKTELEFONE_LostFocus() {
    telefoneRepetido(perfil().tabela, QStringLiteral("TELEFONE"), QStringLiteral("CRS"), true);
}

}  // namespace korv
