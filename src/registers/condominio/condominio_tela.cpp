// The condominium: the legal-entity template with its condominium type,
// its "OUTROS" block and the phone already known asked about.
#include "registers/condominio/condominio.h"

#include "core/banco.h"
#include "core/texto.h"
#include "platform/dialogs.h"
#include "registers/common/cadastro_teclas.h"
#include "ui/kit.h"

#include <QFormLayout>
#include <QLabel>

namespace korv {

SIS_FRMCADASTRO_CONDOMINIO::SIS_FRMCADASTRO_CONDOMINIO()
    : TelaJuridica(perfilCondominio()),
      m_tipo(*this, {QStringLiteral("SIS_RS_CONDOMINIO_TIPO"), QStringLiteral("TIPO_RSCOND"), QStringLiteral("cRSCOND"),
                     QStringLiteral("cRSCOND"), true, QStringLiteral("CMBTIPOCONDOMINIO")}) {
    CMBTIPOCONDOMINIO = CMBCADASTRO;
    adicionarBloco(&m_tipo);
    // A type chosen leads on to the name.
    m_tipo.aoEscolher = [this] { TXTNOMECLIENTE->setFocus(); };

    // The "OUTROS" block: floors, units per floor, their details and the reference point of the address.
    FRAOUTROSCOND = new QGroupBox(QStringLiteral("OUTROS"), this);
    FRAOUTROSCOND->setObjectName(QStringLiteral("FRAOUTROS_CONDOMINIO"));
    auto *f = new QFormLayout(FRAOUTROSCOND);
    TXTANDARES = kit::caixa(FRAOUTROSCOND, "TXTANDARES", {.maximo = 4});
    TXTCJTOANDAR = kit::caixa(FRAOUTROSCOND, "TXTCJTOANDAR", {.maximo = 4});
    TXTDETALHE_CJTO = kit::caixa(FRAOUTROSCOND, "TXTDETALHE_CJTO", {.maximo = 255});
    f->addRow(QStringLiteral("ANDARES:"), TXTANDARES);
    f->addRow(QStringLiteral("CJTO/ANDAR:"), TXTCJTOANDAR);
    f->addRow(QStringLiteral("DETALHES DOS CJTOS/APTO"), TXTDETALHE_CJTO);
    // The reference point moves here from the information page, its caption with it.
    if (auto *g = qobject_cast<QGridLayout *>(FRAOUTROS->layout()))
        if (QLayoutItem *i = g->itemAtPosition(2, 0); i && i->widget()) i->widget()->hide();
    f->addRow(QStringLiteral("REFERENCIA DO LOCAL ENDEREÇO "), TXTREFERENCIALOCALEND);
    ligarCampo(QStringLiteral("ANDARES"), TXTANDARES);
    ligarCampo(QStringLiteral("CJTO_ANDAR"), TXTCJTOANDAR);
    ligarCampo(QStringLiteral("DETALHES_CJTO"), TXTDETALHE_CJTO);
    // The floors and the units per floor take every key, as many as their
    // columns hold.
    adicionarNaPaginaOutros(FRAOUTROSCOND);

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
